local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('撤回します。見せたいものがあるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見せたいもの、ですか？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは答えずに、土手から並木道\nのほうへ足を向けた。');","KWA();","EEN('label17');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
