local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('だろ？\u3000……でも、中身を見せるのは、まだ\nお預けだ。');","KWA();","NAM('セスマイア');","MES('箱ごと持ってくからな。');","KWA();","EEN('label3');"] ]]
function story_3300500030002()
	setupResource(a)
	startScript(b)
end
story_3300500030002()
