local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t3.jpg","chara/qk_d_jinterbo_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ジンターボ');","MES('運じゃないよ。会議のみんなが納得する、い\nい企画だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('ジンターボ');","MES('$LASTNAMEさん、撮影用の資料を倉庫から出し\nてきてくれるかな。');","KWA();","NAM('ジンターボ');","MES('古い反物の見本が、倉庫の奥の棚にあるはず\nだから。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
