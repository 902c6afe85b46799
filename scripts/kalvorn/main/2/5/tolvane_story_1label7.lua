local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('それから、詮索は今後一切無用だ。次に同じ\nことをすれば、俺が相手になる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私を庇ってくれてるのか、みんなを脅して\nるのか……たぶん両方だ)');","KWA();","EEN('label8');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
