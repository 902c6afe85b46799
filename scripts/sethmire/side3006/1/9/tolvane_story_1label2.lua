local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ん？\u3000……ああ、悪い。$FIRSTNAMEちゃんが、\nまたどっか行っちまいそうでさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(離してくれない……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、いやじゃない)');","KWA();","NAM('$OWNER');","NAR('悪いと言ったくせに、指先に力がこもる。');","KWA();","EEN('label3');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
