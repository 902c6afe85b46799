local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ですが、あなたはこれから勤めに出られるの\nでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつも作ってもらってばかりですから。たま\nには、お返しです。');","KWA();","NAM('タムリゼル');","MES('……では、お言葉に甘えます。');","KWA();","EEN('label6');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
