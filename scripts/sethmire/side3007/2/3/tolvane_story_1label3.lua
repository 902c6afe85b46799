local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_d_man5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('屋台の店主');","MES('おお、お見事！\u3000お兄さん、筋がいいねえ。');","KWA();","NAM('屋台の店主');","MES('さあ、背の高いお兄さんの番だよ！');","KWA();","EEN('label4');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
