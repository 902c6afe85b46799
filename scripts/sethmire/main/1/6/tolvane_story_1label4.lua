local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('見られたら、何かまずいのか？\u3000俺は別に、\n悪いことはしてないぞ。');","KWA();","NAM('$OWNER');","NAR('まずいに決まっている。');","KWA();","NAM('$OWNER');","NAR('このあたりは、私が子どもの頃から住んでい\nる町だ。顔見知りも多い。');","KWA();","NAM('$OWNER');","NAR('朝から見知らぬ男の人と歩いていたなんて噂\nになったら、目も当てられない。');","KWA();","EEN('label5');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
