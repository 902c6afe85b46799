local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(手、つないだままだ……)');","KWA();","NAM('$OWNER');","NAR('気づけば、セスマイアさんは私の手を握った\nまま歩き出していた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの、セスマイアさん。手……。');","KWA();","NAM('$OWNER');","NAR('人混みの中を、二人並んでエスカレーターへ\n向かう。');","KWA();","EEN('label2');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
