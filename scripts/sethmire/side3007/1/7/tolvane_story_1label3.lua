local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_05ca_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('おーい、そこか？\u3000土手の上からでも、すぐ\nにわかったよ。');","KWA();","NAM('榊');","MES('遅くなってすみません、カルヴォルン殿。お\n招きにあずかりました。');","KWA();","EEN('label4');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
