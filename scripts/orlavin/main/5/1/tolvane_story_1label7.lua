local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('恥ずかしがらなくていいのに。');","KWA();","NAM('オルラヴィン');","MES('ゆうべは、たくさん話を聞いてくれてありが\nとう。');","KWA();","NAM('オルラヴィン');","MES('誰かにあんな話をしたのは、初めてだったん\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私のほうこそ……話してくれて、嬉しかった\nです。');","KWA();","EEN('label8');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
