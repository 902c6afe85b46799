local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……いいえ。この書と屋敷の有様を見れば、\n疑う余地はありません。');","KWA();","NAM('タムリゼル');","MES('この目で見たものを、否みはいたしません。');","KWA();","EEN('label4');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
