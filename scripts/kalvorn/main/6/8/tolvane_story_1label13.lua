local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(本当は怖い。でも、それよりも……)');","KWA();","NAM('$OWNER');","NAR('私は顔を上げて、カルヴォルンさんをまっす\nぐに見返した。');","KWA();","NAM('カルヴォルン');","MES('……怖くないと申す目だな。強がりだが、嫌\nいではない。泣くなら俺の前で泣け。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
