local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃんは温けえなあ……。春の日な\nたみてえだ。');","KWA();","NAM('$OWNER');","NAR('肩に腕が回されて、お酒の香りと一緒に、セ\nスマイアさんの体温が伝わってくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('み、みんな見てます！\u3000離れてください！');","KWA();","NAM('セスマイア');","MES('やだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('やだって……子どもじゃないんですから！');","KWA();","EEN('label4');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
