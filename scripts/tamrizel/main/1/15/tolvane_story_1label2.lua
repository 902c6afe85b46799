local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('何をしているのです。今夜はもう休みなさい\nと、申しましたのに。');","KWA();","NAM('$OWNER');","NAR('いつの間にか、戸口にタムリゼルさんが立っ\nていた。');","KWA();","NAM('タムリゼル');","MES('そのように不安定な足場で……降りなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫です、この一冊を取ったら――');","KWA();","NAM('$OWNER');","NAR('本を引き抜いた拍子に、棚全体がぐらりと傾\nいた。');","KWA();","EEN('label3');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
