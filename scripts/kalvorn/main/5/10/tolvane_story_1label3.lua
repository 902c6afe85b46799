local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('記録をつける、ってことですね。');","KWA();","NAM('タムリゼル');","MES('ええ。この時代の手帳というものは、便利で\nすね。');","KWA();","NAM('タムリゼル');","MES('城で使っていた帳面より、ずっと薄くて軽い\nものです。');","KWA();","NAM('タムリゼル');","MES('私の分は、もう書き始めてあります。');","KWA();","EEN('label4');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
