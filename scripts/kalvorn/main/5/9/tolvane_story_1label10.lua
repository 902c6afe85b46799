local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('ただ、知りたいのです。書物が書き換わるた\nびに、何が起きているのかを。');","KWA();","NAM('タムリゼル');","MES('揺らぎと、文字の変わり目。二つは必ず、ど\nこかでつながっているはずです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も、知りたいです。');","KWA();","EEN('NULL');"] ]]
function story_1100050009()
	setupResource(a)
	startScript(b)
end
story_1100050009()
