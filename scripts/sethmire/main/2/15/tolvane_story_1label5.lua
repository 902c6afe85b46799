local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いいんだよ。殿にもらった品だけど、しまい\n込んでちゃ宝の持ち腐れだ。');","KWA();","NAM('セスマイア');","MES('それより、この服で君の隣を歩けるほうが、\nずっと大事さ。');","KWA();","NAM('セスマイア');","MES('……殿には、あとでちゃんと謝っとくよ。会\nえたらの話だけどな。');","KWA();","EEN('label6');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
