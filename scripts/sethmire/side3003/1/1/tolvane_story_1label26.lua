local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(気のせいではない。わしは笑うておる)');","KWA();","NAM('馬');","MES('(主の顔、戦場にあったどの日よりも幸せそ\nうではないか)');","KWA();","NAM('馬');","MES('(……わしも、少しばかり妬けるがな)');","KWA();","EEN('label27');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
