local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_coldavir_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('コルダヴィル');","MES('そういうことだったの。あたしも、つい様子\nを見に来ちゃったのよ。');","KWA();","NAM('コルダヴィル');","MES('最近この家から男の人の声がするって、ご近\n所で噂になっててね。');","KWA();","NAM('コルダヴィル');","MES('$FIRSTNAMEちゃんに何かあったらって、気が気\nじゃなかったの。');","KWA();","EEN('label13');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
