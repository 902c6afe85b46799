local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('(……ええい、埒が明かぬ)');","KWA();","NAM('$OWNER');","NAR('俺は身を起こし、羽織を肩に引っかけて屋根\n裏を出た。');","KWA();","NAM('カルヴォルン');","MES('(少し歩けば、頭も冷えよう)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
