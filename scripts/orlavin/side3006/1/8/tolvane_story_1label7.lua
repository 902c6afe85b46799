local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('なら、代わりに僕が。はい、あーん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、そんな、急に……！');","KWA();","NAM('オルラヴィン');","MES('ほら、落ちてしまうよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……いただきます。');","KWA();","NAM('$OWNER');","NAR('観念して口を開けたけれど、恥ずかしくて味\nがよくわからなかった。');","KWA();","EEN('label8');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
