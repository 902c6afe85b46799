local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s009_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、服の寸法ってやつは、どう\n測るんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。服は、また今度にしましょうか。');","KWA();","EEN('label7');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
