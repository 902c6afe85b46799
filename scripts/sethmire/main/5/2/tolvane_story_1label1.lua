local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……わかった。今から、お偉いさんに頭を下\nげてくる。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEの頼みだ。断れるわけねえよ。');","KWA();","EEN('label2');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
