local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s001_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうなさいました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、本当にそれだけですか？\u3000\nどうして、私のためにここまで……。');","KWA();","EEN('label15');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
