local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_02ba_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('私を待っててくれたんですね。ありがとうご\nざいます。');","KWA();","NAM('セスマイア');","MES('礼なんかいいって。俺が勝手にしたことだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、ちょっとだけ、嬉しかったです。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは照れくさそうに、短くなっ\nた髪をがしがしとかいた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
