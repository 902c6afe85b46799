local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('紙吹雪の向こうで、セスマイアさんがクラッ\nカーを手に笑っている。');","KWA();","NAM('セスマイア');","MES('おかえり、$FIRSTNAMEちゃん！\u3000待ちくたびれ\nたぜ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な、何ですか、これ！？');","KWA();","EEN('label6');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
