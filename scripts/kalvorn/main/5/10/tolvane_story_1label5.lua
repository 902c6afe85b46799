local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('その後は、あなたの部屋。居間。会社。');","KWA();","NAM('タムリゼル');","MES('そして、ゆうべの湯殿。');","KWA();","NAM('$OWNER');","NAR('どの揺らぎのことも、タムリゼルさんは驚く\nほど正確に覚えていた。');","KWA();","NAM('タムリゼル');","MES('この数日の分は、私も同じ刻限に揺らいでお\nりましたから。');","KWA();","EEN('label6');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
