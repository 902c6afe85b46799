local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('……$FIRSTNAMEちゃん。あなた、何か厄介なこ\nとに巻き込まれてない？');","KWA();","NAM('コルダヴィル');","MES('昨日の朝だって、男の人の声がしてたでしょ\nう。正直に言ってごらんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まずい、完全に怪しまれてる……)');","KWA();","EEN('label7');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
