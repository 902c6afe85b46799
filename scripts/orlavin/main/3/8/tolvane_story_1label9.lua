local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは、呆れたように深いため息\nをついた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(寝顔の話は、できればみんなの前でしない\nでほしかった……)');","KWA();","EEN('label10');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
