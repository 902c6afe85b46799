local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('内緒で……そうか、それだ！');","KWA();","NAM('セスマイア');","MES('なあ、ここからは別々に探そうぜ。何を買っ\nたかは、渡すまでのお楽しみだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいですね。そうしましょう。');","KWA();","EEN('label14');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
