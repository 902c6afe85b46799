local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('(ふむ。主は、娘の前だと妙に張り切る)');","KWA();","NAM('馬');","MES('(戦の前でさえ、あれほど楽しそうな顔は見\nせなんだがな)');","KWA();","NAM('$OWNER');","NAR('わしは木陰に身を寄せ、二人の様子を眺める\nことにした。');","KWA();","EEN('label11');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
