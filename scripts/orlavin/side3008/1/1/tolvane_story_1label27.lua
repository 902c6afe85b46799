local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('さて、そろそろお雑煮の支度をしようか。み\nんな、お腹を空かせているだろうから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も手伝います。');","KWA();","NAM('オルラヴィン');","MES('ありがとう。今年も、台所でよろしくね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。こちらこそ、よろしくお願いします。');","KWA();","NAM('$OWNER');","NAR('墨の香りが残る部屋に、新しい年の優しい光\nが満ちていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
