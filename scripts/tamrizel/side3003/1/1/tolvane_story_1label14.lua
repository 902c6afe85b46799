local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(主よ、何を持ってきたのだ)');","KWA();","NAM('$OWNER');","NAR('わしは首を長く伸ばして、主の手元をのぞき\n込んだ。');","KWA();","NAM('$OWNER');","NAR('墨の匂いと、古い紙の匂い。主の部屋の匂い\nである。');","KWA();","EEN('label15');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
