local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……セスマイアには、ほどほどにと言い含め\nておきましょう。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、部屋の隅の水鉄砲にちら\nりと目をやった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また、あの水鉄砲……)');","KWA();","EEN('label5');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
