local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_lg_r.png","chara/qk_04_f7a_lg_r.png","chara/qk_02a_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('まだそんなところに突っ立ってるのかよ。ず\nぶ濡れじゃねえか。');","KWA();","NAM('タムリゼル');","MES('……ずいぶんと気を許しているのですね、セ\nスマイア。');","KWA();","NAM('セスマイア');","MES('ああ。中は明るくて暖かいぞ。妙な管から湯\nまで出てくるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('シャワーのこと、ですよね……。');","KWA();","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
