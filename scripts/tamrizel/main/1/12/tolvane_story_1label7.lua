local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……この白い箱は、氷室の類いですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('冷蔵庫です。食べ物を冷やして、長持ちさせ\nるんですよ。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは腕を組んだまま、私の手元\nから一瞬も目を離さない。');","KWA();","EEN('label8');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
