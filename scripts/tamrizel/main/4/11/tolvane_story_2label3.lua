local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの者たちが恩を返すと言うなら、私は私の\nやり方で返します。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんのやり方……？');","KWA();","NAM('タムリゼル');","MES('あなたの話を聞くことです。それくらいしか\n今の私にはできませんから。');","KWA();","EEN('label4');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
