local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('考え込む私の顔を、セスマイアさんが心配そ\nうにのぞき込んだ。');","KWA();","EEN('label5');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
