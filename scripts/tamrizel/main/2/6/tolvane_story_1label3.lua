local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('隣の者……。よもや、我らのことを話したの\nではないでしょうね。');","KWA();","NAM('タムリゼル');","MES('あなたは嘘が下手だ。思ったことが、すべて\n顔に出ますから。');","KWA();","EEN('label4');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
