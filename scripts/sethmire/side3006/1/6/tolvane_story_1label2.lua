local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s009_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('すげえ人だな！\u3000これ、みんなお返しを探し\nに来てんのか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうみたいですね。まずは、上の階から見て\nみましょうか。');","KWA();","EEN('label3');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
