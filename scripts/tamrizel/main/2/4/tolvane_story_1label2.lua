local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうしました。氷室の前で立ちつくして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('朝ごはんの材料が、ほとんどなくて……');","KWA();","NAM('タムリゼル');","MES('その薄い板のようなものは？');","KWA();","NAM('タムリゼル');","MES('まさか、それだけを朝餉にするつもりではな\nいでしょうね。');","KWA();","NAM('タムリゼル');","MES('一日の働きは、朝の膳で決まるのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('食パンっていうんです。焼いて食べると、お\nいしいんですよ。');","KWA();","EEN('label3');"] ]]
function story_1100020004()
	setupResource(a)
	startScript(b)
end
story_1100020004()
