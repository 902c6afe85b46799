local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……答えられぬ夢でしたか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います！\u3000そういうのじゃなくて。');","KWA();","NAM('タムリゼル');","MES('無理に聞くつもりはありません。顔が赤いの\nは、熱のせいではないのですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ますます赤くなってる気がする……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
