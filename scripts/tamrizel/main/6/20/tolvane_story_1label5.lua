local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('町が変わったのではない。この世の成り立ち\nそのものが、書き換わっているのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('成り立ちが、書き換わる……？');","KWA();","NAM('タムリゼル');","MES('四百年前に起きたことが変われば、その先に\nある今も変わる。');","KWA();","EEN('label6');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
