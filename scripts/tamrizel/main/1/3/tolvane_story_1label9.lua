local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('断るという答えは、用意しておりません。');","KWA();","NAM('タムリゼル');","MES('……無論、ただでとは申しません。');","KWA();","NAM('タムリゼル');","MES('我らがこの屋敷にいる間、あなたの身は私が\nお守りしましょう。');","KWA();","NAM('タムリゼル');","MES('よろしいですね？');","KWA();","EEN('NULL');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
