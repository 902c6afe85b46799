local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの、ここは私の部屋で……誰も入らない約\n束ですよね？');","KWA();","NAM('カルヴォルン');","MES('何度も呼んだのだ。答えぬお前が悪い。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういう問題じゃないと思います……。');","KWA();","EEN('label4');"] ]]
function story_3300700010002()
	setupResource(a)
	startScript(b)
end
story_3300700010002()
