local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今日は、日が暮れる頃に迎えに参ります。そ\nれまで、しっかり励みなさい。');","KWA();","EEN('label10');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
