local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私だって急に四百年後へ飛ばされたら、毎晩\n泣いちゃいます。');","KWA();","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だから、もう謝らないでください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その代わり、一緒に朝ごはんにしましょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……あ、笑った。ほんの少しだけど)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
