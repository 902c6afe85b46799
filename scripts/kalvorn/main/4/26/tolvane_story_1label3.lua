local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_01ga_lg_r.png","chara/qk_01_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！\u3000私のために、そこまで\nしないでください！');","KWA();","NAM('$OWNER');","NAR('思わず駆け寄ろうとして、足がもつれた。');","KWA();","EEN('label4');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
