local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('いけない、もうこんな時間！\u3000急がなきゃ、\n本当に遅刻しちゃう！');","KWA();","NAM('$OWNER');","NAR('慌ただしく朝食を済ませると、私は原稿入り\nのバッグを抱えて玄関へ向かった。');","KWA();","EEN('label11');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
