local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('顔色が、よくありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です。あと少しだけ、書いたら寝ます\nから。');","KWA();","NAM('$OWNER');","NAR('そう言って机に向き直ると、背中越しに、た\nめ息が聞こえた。');","KWA();","EEN('label8');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
