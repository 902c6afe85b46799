local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('人の上に立つ者が見るべきは順番ではなく、\nその者が何をしてきたかです。');","KWA();","NAM('タムリゼル');","MES('この方は、与えられた頁に、夜更けまで心を\n尽くしてこられました。');","KWA();","EEN('label6');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
