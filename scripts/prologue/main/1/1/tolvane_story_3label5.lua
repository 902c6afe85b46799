local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('子どもの頃から何度も見る夢なんですけど、\n最近は前よりはっきりしてきて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('声も、顔も……まるで本当にその場にいるみ\nたいなんです。');","KWA();","NAM('榊');","MES('……その夢、最後はどうなるの？');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
