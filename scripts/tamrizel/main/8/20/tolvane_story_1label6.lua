local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ブルルッ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。置いていかれたんじゃなくて、自分で\n残ったみたいですね。');","KWA();","EEN('label7');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
