local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('わっ！');","KWA();","NAM('$OWNER');","NAR('腰から外した二振りの刀が、有無を言わさず\n私の腕の中へ押しつけられた。');","KWA();","NAM('タムリゼル');","MES('それを預けます。我らが戻るまで、決して手\n放さぬように。');","KWA();","EEN('label12');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
