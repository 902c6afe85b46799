local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('主を生かし、私も生きる。帰らずにいれば、\nそれが叶う。');","KWA();","NAM('タムリゼル');","MES('書物を読み、記録を調べ、ようやく辿り着い\nた答えです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一人きりで、ずっと考えていたんだ)');","KWA();","EEN('label6');"] ]]
function story_1100080015()
	setupResource(a)
	startScript(b)
end
story_1100080015()
